#pragma once
#include <string>
#include <string_view>

namespace quandril::text {

std::string trim(std::string_view s);
// The part of s that trim keeps, without a copy.
std::string_view trimmed(std::string_view s);
// trim into a string kept from step to step, so its storage is reused.
void trimInto(std::string_view s, std::string& out);
std::string upper(std::string_view s);
std::string lower(std::string_view s);
std::string removeBlanks(std::string_view s);
// Runs of blanks become one blank.
std::string squeezeBlanks(std::string_view s);
void replaceAll(std::string& s, std::string_view from, std::string_view to);
bool contains(std::string_view s, std::string_view part);
bool startsWith(std::string_view s, std::string_view prefix);
// A plain decimal number: optional sign, digits with at most one ".", optional exponent.
bool isPlainNumber(std::string_view s);
bool readPlainNumber(std::string_view s, double& value);
// Digits only, at least one: a whole number written as digits.
bool isDigits(std::string_view s);

} // namespace quandril::text
