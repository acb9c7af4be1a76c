/*
 * Keeps a table of texts and looks them up by term, then by language. Load and SetLanguage may
 * come in either order, since both are consulted at each lookup.
 */
#include "engine/platform/Localization.h"

#include <nlohmann/json.hpp>

namespace eng {

void Localization::Load(const nlohmann::json& table) {
    table.get_to(Get().terms_);
}

std::string Localization::Translate(const std::string& term) {
    const auto texts = Get().terms_.find(term);
    if (texts == Get().terms_.end()) return term;
    auto text = texts->second.find(Get().language_);
    if (text == texts->second.end()) text = texts->second.find(defaultLanguage);
    return text == texts->second.end() ? term : text->second;
}

bool Localization::Knows(const std::string& term, const std::string& language) {
    const auto texts = Get().terms_.find(term);
    // An empty text counts as unknown here, though Translate returns it as it stands.
    return texts != Get().terms_.end() && texts->second.contains(language) && !texts->second.at(language).empty();
}

}  // namespace eng
