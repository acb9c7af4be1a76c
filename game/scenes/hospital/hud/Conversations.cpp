/*
 * Reads the patients' conversations from a JSON file into linked DialogueNodes and builds the chat
 * box that shows them. BuildConversations loads the file, ReadConversations makes a NodeReader for
 * each conversation, and its Read follows the options from node to node. Errors in the links
 * surface while the hospital is built, not in the middle of a talk. The player canvas must exist
 * before.
 */
#include "game/scenes/hospital/hud/Conversations.h"

#include "engine/platform/Assets.h"
#include "game/scenes/hospital/Builders.h"
#include "game/scenes/kit/VoiceFile.h"
#include "game/scenes/kit/Widgets.h"
#include "game/treatments/DialogueUI.h"

namespace game {
namespace {

using namespace palette;

/// Links the nodes of one conversation; branches may meet again, but never lead back.
struct NodeReader {
    DialogueNodePtr Read(const std::string& name) {
        if (!nodes.contains(name)) throw std::invalid_argument(fmt::format("there is no node \"{}\"", name));
        // Enters the name with a null node first, which marks it as being read. Meeting that null
        // again means a loop: start leads to a, a back to start. A finished node is returned as it
        // is, so branches that meet share it. The map's iterator survives what the recursion
        // inserts.
        const auto [known, isNew] = read.try_emplace(name);
        if (!isNew && !known->second) throw std::invalid_argument(fmt::format("node \"{}\" leads to itself", name));
        if (!isNew) return known->second;

        const nlohmann::json& entry = nodes.at(name);
        DialogueNode node{entry.at("line")};
        node.patientAudio = {Voice("male", node.patientLine), Voice("female", node.patientLine)};
        for (const auto& option : entry.value("options", nlohmann::json::array())) {
            // `text` is what the doctor says in full; without it the button's label is spoken.
            // Without `next` the option ends with a null node.
            const std::string label = option.at("choice"), said = option.value("text", label);
            const DialogueNodePtr next = option.contains("next") ? Read(option.at("next")) : nullptr;
            node.options.push_back({label, Voice("doctor", said), next, said});
        }
        return known->second = std::make_shared<DialogueNode>(std::move(node));
    }

    static Recording Voice(const std::string& speaker, const std::string& line) {
        return Assets::Path(VoiceFile(speaker, line));
    }

    // Only borrowed, so the JSON has to outlive the reader.
    const nlohmann::json& nodes;
    std::map<std::string, DialogueNodePtr> read{};
};

void AddReply(const char* name, GameObject& panel, float x, Ref<Button>& button, Ref<Text>& label) {
    button = &PushButton(name, Widget("Place", panel, {kBottom, {x, 0}, {294, 60}}), {}, "", kViolet);
    // Scale 0 keeps the button unseen until something scales it up.
    button->transform().SetLocalScale(Vec3(0));
    label = button->gameObject().GetComponentInChildren<Text>();
}

}  // namespace

std::vector<DialogueNodePtr> ReadConversations(const nlohmann::json& contents, const std::string& file) {
    if (contents.empty()) throw std::invalid_argument(file + ": there are no conversations");
    std::vector<DialogueNodePtr> roots;
    for (const auto& [title, nodes] : contents.items()) {
        try {
            NodeReader reader{nodes};
            roots.push_back(reader.Read("start"));
            // Reads the nodes that no option leads to as well, so that their mistakes are reported
            // too; the others are already in the map.
            for (const auto& node : nodes.items()) reader.Read(node.key());
        } catch (const std::exception& error) {
            throw std::invalid_argument(fmt::format("{}, \"{}\": {}", file, title, error.what()));
        }
    }
    return roots;
}

void BuildConversations(Hospital& hospital) {
    constexpr const char* kFile = "conversations.json";
    auto& talk = GameObject::Create("DialogueUI").AddComponent<DialogueUI>();
    talk.dialoguesData = ReadConversations(Assets::LoadJson(kFile), kFile);
    talk.audioSource = &talk.gameObject().AddComponent<AudioSource>();
    hospital.ui.dialogueUI = &talk;
    // The buttons are laid out at the size they are read at, which keeps their lettering sharp.
    hospital.gym.configs.dialogueButtonScale = 1;

    talk.parent = Hidden(Widget("Conversation", *hospital.ui.PlayerCanvas, {kBottom, {0, 28}, {600, 168}}));
    talk.chatBox = &Card("ChatBox", *talk.parent, {kTop, {}, {600, 96}}, kViolet);
    GameObject& page = Card("Page", *talk.chatBox, {kMiddle, {}, {592, 88}}, kPaper);
    talk.patientText = &Label("patientText", page, {kMiddle, {}, {552, 88}}, "", 21, kInk, Text::Align::Left);
    AddReply("Reply1", *talk.parent, -153, talk.button1, talk.button1Text);
    AddReply("Reply2", *talk.parent, 153, talk.button2, talk.button2Text);
}

}  // namespace game
