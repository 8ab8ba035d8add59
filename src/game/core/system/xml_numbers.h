#pragma once
// Number reading for the shipped XML tables.

#include <pugixml.hpp>

namespace xmltext {
/// Numbers of the shipped tables, read without regard to the locale; 0 when absent or not a number.
int Int(const pugi::xml_node& node, const char* attribute);
float Float(const pugi::xml_node& node, const char* attribute);
}  // namespace xmltext
