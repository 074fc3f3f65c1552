#pragma once

#include <map>
#include <string>

namespace engine {

// Layered text settings: a JSON object file of defaults, any number of overlay files, then
// single values set in code (command-line options). Later layers win. Values that are JSON
// numbers or booleans are kept as their text ("8007", "true"); nested objects, arrays and
// null are skipped with a log line. A missing or malformed file gives one log line and
// adds no layer. Not thread-safe: build it at start-up, read it afterwards.
class Config {
  public:
    // True when the file was read and applied.
    bool loadDefaults(const std::string& path);
    bool overlayFile(const std::string& path);

    // Applies a JSON object text as a layer (same rules as a file; `origin` names it in the log).
    bool overlayText(const std::string& json, const std::string& origin);

    void set(const std::string& name, const std::string& value);

    std::string getString(const std::string& name, const std::string& fallback = "") const;
    bool has(const std::string& name) const;

    // Every setting with its current value, for tools and tests.
    const std::map<std::string, std::string>& values() const { return _values; }

    void clear() { _values.clear(); }

  private:
    std::map<std::string, std::string> _values;
};

}  // namespace engine
