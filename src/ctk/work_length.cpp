#include "ctk/work_length.h"

#include "ctk/feed_correction.h"

namespace ctk {

bool applyWorkLength(AppliedConditions& conditions, std::string_view boxText,
                     std::string_view tableWorkLength)
{
    // "1.2.3" or a lone point would reach the marker as its work length.
    if (conditions.empty() || !readNumber(boxText) || boxText == tableWorkLength)
        return false;
    conditions.setWorkLength(boxText);
    return true;
}

bool isDecimalBoxChar(char c)
{
    return (c >= '0' && c <= '9') || c == '.';
}

bool isDigitBoxChar(char c)
{
    return c >= '0' && c <= '9';
}

}  // namespace ctk
