#pragma once

#include <string>

#include "paint_maze/level.h"

namespace PM {

// A calendar day, as the player's clock shows it.
struct Day {
    int year = 2000;
    unsigned month = 1;  // 1..12
    unsigned day = 1;    // 1..31
};

// Days since 1970-01-01 (negative before it): neighbouring days differ by one.
int DayNumber(const Day& day);
// The day on the clock where this runs, in local time.
Day Today();
// "2027-01-04".
std::string DayText(const Day& day);

// The maze of the day: grown from the date alone, so every player gets the same one on that date, with
// no download. It is paintable, enclosed, and its shortest way plays within three stars' time; its
// comment line names the day.
Level DailyMaze(const Day& day);

}  // namespace PM
