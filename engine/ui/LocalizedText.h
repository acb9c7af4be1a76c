#pragma once

#include "engine/core/GameObject.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Text.h"

namespace eng {

/// Keeps the label on the same object showing a term in the current language.
class LocalizedText final : public Component {
public:
    explicit LocalizedText(std::string initialTerm = {}) : term(std::move(initialTerm)) {}

    void OnEnable() override { Refresh(); }
    void LateUpdate() override { Refresh(); }

    std::string term;

private:
    void Refresh() {
        if (term == shownTerm_ && Localization::language() == shownLanguage_) return;
        shownTerm_ = term;
        shownLanguage_ = Localization::language();
        gameObject().GetComponent<Text>()->text = Localization::Translate(term);
    }

    std::string shownTerm_, shownLanguage_;
};

}  // namespace eng
