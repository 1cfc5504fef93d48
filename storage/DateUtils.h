#pragma once

// Calendar steps on dates written as the integer YYYYMMDD. February has 29
// days in years divisible by 4. A date whose month or day is out of range is
// first held to the nearest valid one.
int DayBefore(int date);
int DayAfter(int date);
