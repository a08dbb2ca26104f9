#include "services/Json.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace tessaroune::json {
namespace {

std::string_view view(const Value& text) {
    return {text.GetString(), text.GetStringLength()};
}

}  // namespace

Document parse(std::string_view text) {
    Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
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
    if (!value || !value->IsInt()) return std::nullopt;
    return value->GetInt();
}

std::optional<double> number(const Value& object, std::string_view name) {
    const Value* value = member(object, name);
    if (!value || !value->IsNumber()) return std::nullopt;
    return value->GetDouble();
}

}  // namespace tessaroune::json
