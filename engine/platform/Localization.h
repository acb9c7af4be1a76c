#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/Service.h"

namespace eng {

/// Texts by term and language.
class Localization : public Service<Localization> {
public:
    static constexpr const char* defaultLanguage = "English";

    /// Replaces the table with {"term": {"language": "text"}}.
    static void Load(const nlohmann::json& table);
    static const std::string& language() { return Get().language_; }
    static void SetLanguage(std::string language) { Get().language_ = std::move(language); }
    /// The term's text in the current language, else in the default one, else the term itself.
    static std::string Translate(const std::string& term);
    /// Whether the table gives the term a text of its own in that language.
    static bool Knows(const std::string& term, const std::string& language);

private:
    std::map<std::string, std::map<std::string, std::string>> terms_;
    std::string language_ = defaultLanguage;
};

}  // namespace eng
