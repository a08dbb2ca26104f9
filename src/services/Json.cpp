/*
 * Wraps RapidJSON so that callers get an empty result where a value is missing or of another type.
 * `parse` limits the nesting once, for the recursive functions that walk the document later, and
 * the readers test the type before they call a getter, since RapidJSON's getters require the right
 * one.
 */
#include "services/Json.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>

namespace tessaroune::json {
namespace {

constexpr int deepestNesting = 256;

// Each array or object uses up one level, so [[1]] needs two. The recursion stops at level 0 and
// cannot run deeper than the limit itself.
bool nestsWithin(const Value& value, int levels) {
    if (!value.IsArray() && !value.IsObject()) return true;
    if (levels == 0) return false;
    const auto fits = [&](const Value& inner) { return nestsWithin(inner, levels - 1); };
    if (value.IsArray()) return std::all_of(value.Begin(), value.End(), fits);
    for (const auto& entry : value.GetObject()) {
        if (!fits(entry.value)) return false;
    }
    return true;
}

std::string_view view(const Value& text) {
    return {text.GetString(), text.GetStringLength()};
}

}  // namespace

Document parse(std::string_view text) {
    Document document;
    // The iterative parser does not recurse, so deep text gets as far as the nesting test. A
    // failed parse leaves a null value, which passes it.
    document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    if (!nestsWithin(document, deepestNesting)) document.SetNull();
    return document;
}

std::string write(const Value& value) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    value.Accept(writer);
    return {buffer.GetString(), buffer.GetSize()};
}

const Value* member(const Value& object, std::string_view name) {
    if (!object.IsObject()) return nullptr;
    for (const auto& entry : object.GetObject()) {
        if (view(entry.name) == name) return &entry.value;
    }
    return nullptr;
}

std::optional<std::string> asText(const Value& value) {
    if (!value.IsString()) return std::nullopt;
    return std::string(view(value));
}

std::optional<std::string> text(const Value& object, std::string_view name) {
    const Value* value = member(object, name);
    return value ? asText(*value) : std::nullopt;
}

std::optional<int> integer(const Value& object, std::string_view name) {
    const Value* value = member(object, name);
    // Refuses 3.0, which is read as a double, and 3000000000, which is too large.
    if (!value || !value->IsInt()) return std::nullopt;
    return value->GetInt();
}

std::optional<double> number(const Value& object, std::string_view name) {
    const Value* value = member(object, name);
    if (!value || !value->IsNumber()) return std::nullopt;
    return value->GetDouble();
}

}  // namespace tessaroune::json
