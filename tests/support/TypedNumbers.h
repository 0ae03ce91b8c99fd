#pragma once

#include <QString>

namespace testing_support {

// A number as a pupil types it: in decimals, as the answer boxes take no exponent. Twelve places
// reach the smallest answers while a digit added at the end still changes the number.
inline QString typedDecimals(double value)
{
    QString decimals = QString::number(value, 'f', 12);
    while (decimals.endsWith('0'))
        decimals.chop(1);
    if (decimals.endsWith('.'))
        decimals.chop(1);
    return decimals.replace('.', ',');
}

} // namespace testing_support
