/*
 * Builds one flat map of text settings by writing each layer over the one before. loadDefaults()
 * is itself an overlay, so precedence comes purely from the order of the calls: defaults must be
 * loaded first and single values set last. A file passes through overlayFile() to overlayText(),
 * which parses the whole text before it changes any setting.
 */
#include "engine/services/Config.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include "engine/services/FileUtils.h"
#include "engine/services/Log.h"

namespace engine {
namespace {

bool valueText(const rapidjson::Value& value, std::string& out) {
    // Covers numbers too, since the parser delivers them as strings. The explicit length keeps any
    // zero characters inside the text.
    if (value.IsString()) {
        out.assign(value.GetString(), value.GetStringLength());
    } else if (value.IsBool()) {
        out = value.GetBool() ? "true" : "false";
    } else {
        return false;
    }
    return true;
}

}  // namespace

bool Config::loadDefaults(const std::string& path) {
    return overlayFile(path);
}

bool Config::overlayFile(const std::string& path) {
    auto& files = FileUtils::getInstance();
    std::string full = files.fullPathForFilename(path);
    if (full.empty()) {
        log("config: %s not found; its settings are skipped", path.c_str());
        return false;
    }
    // The resolved path serves as the origin, so log lines show which file was picked. An
    // unreadable file comes back as empty text, which fails to parse and returns false.
    return overlayText(files.getStringFromFile(full), full);
}

bool Config::overlayText(const std::string& json, const std::string& origin) {
    rapidjson::Document doc;
    // Numbers arrive as strings, so they keep the form they were written in ("8007", "0.10").
    doc.Parse<rapidjson::kParseNumbersAsStringsFlag>(json.data(), json.size());
    if (doc.HasParseError()) {
        log("config: %s is not valid JSON (%s at offset %zu); its settings are skipped",
            origin.c_str(), rapidjson::GetParseError_En(doc.GetParseError()), doc.GetErrorOffset());
        return false;
    }
    if (!doc.IsObject()) {
        log("config: %s is not a JSON object; its settings are skipped", origin.c_str());
        return false;
    }
    // Members are applied in file order, so a name repeated in one object ends with its last
    // usable value. A skipped value leaves an earlier layer's setting in place.
    for (auto it = doc.MemberBegin(); it != doc.MemberEnd(); ++it) {
        std::string name(it->name.GetString(), it->name.GetStringLength());
        std::string text;
        if (valueText(it->value, text))
            _values[name] = text;
        else
            log("config: %s: \"%s\" is not a string, number or boolean; skipped", origin.c_str(),
                name.c_str());
    }
    return true;
}

void Config::set(const std::string& name, const std::string& value) {
    _values[name] = value;
}

std::string Config::getString(const std::string& name, const std::string& fallback) const {
    auto it = _values.find(name);
    // A setting stored as empty text counts as present and hides the fallback.
    return it == _values.end() ? fallback : it->second;
}

bool Config::has(const std::string& name) const {
    return _values.count(name) != 0;
}

}  // namespace engine
