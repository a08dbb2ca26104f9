#pragma once

#include <rapidjson/document.h>

#include <optional>
#include <string>
#include <string_view>

/// Reads JSON that may come from anywhere: a member of the wrong type, or of something that is no
/// object, counts as absent.
namespace tessaroune::json {

using Value = rapidjson::Value;
using Document = rapidjson::Document;

/// A null value when the text does not parse, or nests so deeply that `write` could exhaust the stack.
Document parse(std::string_view text);

/// Without any white space.
std::string write(const Value& value);

/// The first member of that name, of any type; null when there is none.
const Value* member(const Value& object, std::string_view name);

std::optional<std::string> asText(const Value& value);

std::optional<std::string> text(const Value& object, std::string_view name);
/// Only a whole number that fits.
std::optional<int> integer(const Value& object, std::string_view name);
std::optional<double> number(const Value& object, std::string_view name);

}  // namespace tessaroune::json
