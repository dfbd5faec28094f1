// Leaks on purpose: the leak check of the test build must report it, or leaks elsewhere go unseen.
#include <cstdio>

int main() {
    int* lost = new int[16];
    lost[0] = 1;
    std::printf("%d\n", lost[0]);
    lost = nullptr;
    return 0;
}
