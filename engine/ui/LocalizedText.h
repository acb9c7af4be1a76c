#pragma once

#include <fmt/args.h>
#include <fmt/format.h>
#include <ranges>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Localization.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/Text.h"

namespace eng {

/// Keeps the label (or the lettering in the world) on the same object showing a term in the current language, its "{}"
/// filled with `args` in order. A label that code has since written something else into is left alone until the term
/// changes again.
class LocalizedText final : public Component {
public:
    explicit LocalizedText(std::string initialTerm = {}, std::vector<std::string> initialArgs = {})
        : term(std::move(initialTerm)), args(std::move(initialArgs)) {}

    void OnEnable() override { Refresh(); }
    void LateUpdate() override { Refresh(); }

    /// The term's text in the current language with the arguments in place.
    static std::string Compose(const std::string& term, const std::vector<std::string>& args) {
        std::string text = TranslateLines(term);
        if (args.empty()) return text;
        fmt::dynamic_format_arg_store<fmt::format_context> store;
        for (const std::string& arg : args) store.push_back(arg);
        try {
            return fmt::vformat(text, store);
        } catch (const fmt::format_error&) {
            return text;
        }
    }

    /// A term of several lines that the table lacks as a whole is translated line by line.
    static std::string TranslateLines(const std::string& term) {
        if (Localization::Knows(term, Localization::defaultLanguage) || term.find('\n') == std::string::npos)
            return Localization::Translate(term);
        std::string text, gap;
        for (const auto& line : std::views::split(term, '\n')) {
            text += gap + Localization::Translate(std::string(line.begin(), line.end()));
            gap = "\n";
        }
        return text;
    }

    /// Whether the label still shows what this component wrote into it.
    bool Shows() const { return started_ && shown() == written_; }

    /// Shows `newTerm` from now on, with `newArgs` in its "{}", whatever the label showed before.
    void Show(std::string newTerm, std::vector<std::string> newArgs = {}) {
        term = std::move(newTerm);
        args = std::move(newArgs);
        started_ = true;
        Write();
    }

    std::string term;
    std::vector<std::string> args;

private:
    std::string& shown() const {
        if (auto* label = gameObject().GetComponent<Text>()) return label->text;
        return gameObject().GetComponent<TextMesh>()->text;
    }

    void Refresh() {
        if (!started_) {
            // The label was built showing its term: that text is this component's to translate.
            started_ = true;
            if (shown() == term) written_ = term;
            shownTerm_ = term;
            shownArgs_ = args;
        }
        const bool newTerm = term != shownTerm_ || args != shownArgs_;
        if (!newTerm && Localization::language() == shownLanguage_) return;
        if (!newTerm && shown() != written_) {
            shownLanguage_ = Localization::language();
            return;
        }
        Write();
    }

    void Write() {
        shownTerm_ = term;
        shownArgs_ = args;
        shownLanguage_ = Localization::language();
        shown() = written_ = Compose(term, args);
    }

    bool started_ = false;
    std::string shownTerm_, shownLanguage_, written_;
    std::vector<std::string> shownArgs_;
};

/// Shows `term` on `label` from now on, in whatever language is chosen, with `args` in its "{}".
inline void ShowTerm(Text& label, std::string term, std::vector<std::string> args = {}) {
    Ref<LocalizedText> localized = label.gameObject().GetComponent<LocalizedText>();
    if (!localized) localized = &label.gameObject().AddComponent<LocalizedText>();
    localized->Show(std::move(term), std::move(args));
}

}  // namespace eng
