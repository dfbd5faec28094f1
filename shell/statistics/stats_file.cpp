/*
 * Binds the statistics record to its fixed file name in a folder.
 */
#include "shell/statistics/stats_file.h"

StatsFile::StatsFile(const std::filesystem::path& directory) : file(directory, kFileName) {}
