/*
 * Steps a YYYYMMDD integer one day back or forward: Split takes it apart and holds it in range,
 * the step carries over month and year ends, and Join packs it again.
 */
#include "storage/DateUtils.h"

namespace {

int DaysInMonth(int year, int month)
{
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && year % 4 == 0) return 29;
    return kDays[month - 1];
}

struct Date {
    int year, month, day;
};

Date Split(int date)
{
    Date d{date / 10000, (date / 100) % 100, date % 100};
    if (d.month < 1) d.month = 1;
    if (d.month > 12) d.month = 12;
    if (d.day < 1) d.day = 1;
    // The month is already held to 1 to 12 here, since it indexes the table of days: 20230231
    // becomes 28 February.
    if (d.day > DaysInMonth(d.year, d.month)) d.day = DaysInMonth(d.year, d.month);
    return d;
}

int Join(const Date& d)
{
    return d.year * 10000 + d.month * 100 + d.day;
}

}  // namespace

int DayBefore(int date)
{
    Date d = Split(date);
    if (--d.day < 1) {
        if (--d.month < 1) {
            d.month = 12;
            d.year--;
        }
        // Looked up after the month has changed: 20240301 steps to day 0, then to 20240229.
        d.day = DaysInMonth(d.year, d.month);
    }
    return Join(d);
}

int DayAfter(int date)
{
    Date d = Split(date);
    if (++d.day > DaysInMonth(d.year, d.month)) {
        d.day = 1;
        if (++d.month > 12) {
            d.month = 1;
            d.year++;
        }
    }
    return Join(d);
}
