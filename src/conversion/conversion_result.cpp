/*
 * Joins the result's lines into one text with files::joinLines.
 */
#include "conversion/conversion_result.h"

#include "files/whole_file.h"

namespace conversion {

std::string ConversionResult::text() const
{
    return files::joinLines(lines);
}

}  // namespace conversion
