#pragma once

// Lists of names and words kept as comma- or line-separated fields.

#include <string>
#include <string_view>
#include <vector>

namespace lexitile {

// Reads comma- or line-separated fields: blanks around a field are dropped, a field that
// begins with a double quote runs to the next one (quotes dropped, commas kept). Empty
// fields are left out.
std::vector<std::string> ReadFields(std::string_view text);

// One field a line, each ended by CR LF, as ReadFields reads each back whole: a field holding
// a comma or with blanks at an end goes in double quotes.
std::string FieldLines(const std::vector<std::string>& fields);

}  // namespace lexitile
