#pragma once

#include <string>
#include <string_view>

namespace engine {

// The readable text of an HTML page: markup, comments, scripts, styles and the head are
// dropped; block elements become line breaks (paragraphs and headings a blank line, list
// items a bullet); runs of white space collapse except inside <pre>; character references
// are decoded. Any input, however broken, gives well-formed UTF-8.
std::string htmlToText(std::string_view html);

}  // namespace engine
