/*
 * Plays the psychiatrist's conversations through scripted input, from the patient's typed and
 * voiced line to the chosen reply, the cure and the patient's departure. The tests swap the
 * panel's deck for a known one where the words matter, then follow the patient, its dialogue
 * manager and the shared panel together. The last two leave the play aside: one deals the whole
 * deck and walks its trees, the other feeds faulty JSON to the reader.
 */
#include <nlohmann/json.hpp>
#include <set>

#include "engine/platform/Assets.h"
#include "game/core/EventManager.h"
#include "game/scenes/hospital/hud/Conversations.h"
#include "game/scenes/kit/Kit.h"
#include "game/treatments/DialogueManager.h"
#include "game/treatments/DialogueUI.h"
#include "tests/support/ScriptedPlayer.h"

namespace game {
namespace {

using testing::HasSubstr;

struct Conversation : ScriptedPlayer {
    Conversation() {
        Prefs::SetInt("Psychiatrist_purchased_0", 1);
        OpenQuiet();
        // Counts the announcements for any type of room, as the argument is ignored.
        EventManager::onCheckRoomAvailability.Add(&gym(), [this](RoomType) { ++announced; });
    }

    static DialogueUI& panel() { return *ui().dialogueUI; }
    static const std::string& typed() { return panel().patientText->text; }
    void LookAway() { LookAt(ui().FpsCam->transform().position() + kUp - kRight); }

    int announced = 0;
};

TEST_F(Conversation, TwoPatientsAreTalkedDownDifferentBranches) {
    // Held by its own pointer, since the next line replaces the deck. With one conversation left,
    // both patients get the same root, and only the reply makes their branches differ.
    const DialogueNodePtr root = panel().dialoguesData.front();
    panel().dialoguesData = {root};
    const Ref<Patient> patients[] = {Queue("Phycaitrist.Head.Otto"), Queue("Phycaitrist.Head.Ada")};
    OpenRegister();
    // Both patients are registered before the first is treated.
    for (int i = 0; i < 2; ++i) {
        Until([] { return Visible("PopUpMessage") && !Visible("TouchProtection"); });
        Tap("PsychiatristButton");
        Wait(1.2f);
    }
    DismissReport();
    Tap("LeaveCounter");

    // The number is both the patient's index and the reply: Otto gets option 0 and the male
    // recording, Ada option 1 and the female one.
    for (const int reply : {0, 1}) {
        const Ref<Patient>& patient = patients[reply];
        Until([&] { return patient->isWaitingForCheckup(); });
        Wait(1.5f);
        Approach(*patient);
        Until([] { return Visible("ChatBox") && !typed().empty(); });
        EXPECT_EQ(panel().audioSource->clip->file, reply ? root->patientAudio.female : root->patientAudio.male);
        EXPECT_FALSE(ReplyOffered(0));
        // Taken before the conversation, because the direction of the step off the couch is
        // measured from here.
        const Vec3 lying = patient->transform().position();
        Converse(patient, reply);

        EXPECT_TRUE(patient->cured);
        const Vec3 stepped = patient->transform().position() - lying;
        // Height is left out, so that getting up does not count as a step. A dot product above 0.9
        // allows about 26 degrees between the two directions.
        EXPECT_GT(glm::dot(patient->transform().forward(), Normalized(Vec3{stepped.x, 0, stepped.z})), 0.9f)
            << "it gets up facing the way it steps off the couch";
        EXPECT_FALSE(Visible("ChatBox"));
        EXPECT_EQ(TimesPlayed("Doctor : " + root->options[reply].Text), 1);
        EXPECT_EQ(TimesPlayed("Patient : " + root->options[reply].nextNode->patientLine), 1);
        Until([&] { return !patient; });
        // The room's health is 2 after the first patient and 1 after the second, while the
        // announcements go from 1 to 2.
        EXPECT_EQ(Room(RoomType::Psychiatrist).health(), 2 - reply);
        EXPECT_EQ(announced, reply + 1);
    }
}

TEST_F(Conversation, LinesWithoutAVoiceAreReadAndTheEndComesEvenWhilePaused) {
    // The node has neither recordings nor a next node, so the conversation is over after the
    // single reply.
    panel().dialoguesData = {
        std::make_shared<DialogueNode>(DialogueNode{.patientLine = "I have lost my voice, and it is rather sad",
                                                    .options = {{.choiceText = "Same", .Text = "So have I"}}})};
    const Ref<Patient> patient = Admit("Phycaitrist.Head.Walt");
    Approach(*patient);
    WaitFor([] { return typed().size() > 20; });
    // The line is typed bit by bit: "Patient : " takes 10 of the 52 characters, and just after the
    // 20th the rest must still be missing.
    EXPECT_LT(typed().size(), 23u);
    WaitFor([] { return ReplyOffered(0); });
    EXPECT_EQ(typed(), "Patient : I have lost my voice, and it is rather sad");
    Wait(0.3f);
    // The node has one option, so the second button must stay away even after a moment's wait.
    EXPECT_FALSE(ReplyOffered(1));

    Tap("Reply1");
    WaitFor([] { return typed() == "Doctor : So have I"; });
    // An empty current node marks the end of the talk. Satisfaction is read now, before the thanks
    // can raise it by 0.02.
    WaitFor([&] { return !patient->dialogueManager->currentNode; });
    const float satisfaction = UIManager::Satisfaction;
    Wait(0.5f);
    Tap("pauseButton");
    // Half a second has passed since the end of the talk, and the remaining 0.75 s must run on
    // although the game is paused.
    EXPECT_NEAR(WaitFor([&] { return !patient->isWaitingForCheckup(); }), 0.75f, kSlack);
    EXPECT_TRUE(patient->thankOneTime) << "half way up when the game stopped, and grateful all the same";
    EXPECT_NEAR(UIManager::Satisfaction, satisfaction + 0.02f, 1e-4f);
    Tap("Resume");
    WaitFor([&] { return !patient; });
    EXPECT_EQ(announced, 1);
}

using SpanishConversation = Conversation;

TEST_F(SpanishConversation, ThePatientSpeaksTheChosenLanguage) {
    ChooseLanguage("Spanish");
    const Ref<Patient> patient = Admit("Phycaitrist.Head.Greta");
    Approach(*patient);
    Until([] { return ReplyOffered(0); });
    const std::string& line = patient->dialogueManager->currentNode->patientLine;
    // The English line is the key of the translation. A missing entry throws and so fails the test
    // as well.
    const std::string spanish = Assets::LoadJson("localization.json").at(line).at("Spanish");
    EXPECT_THAT(typed(), HasSubstr(spanish));
}

TEST_F(Conversation, SurvivesEveryInterruptionOfALineOrAChoice) {
    // Each action leaves the conversation in its own way, mostly for 8 seconds, long enough to
    // show whether the talk wrongly goes on or gets lost. The loop below runs each of them three
    // times on one patient.
    const std::pair<const char*, std::function<void()>> interruptions[] = {
        {"looking away",
         [&] {
             LookAway();
             EXPECT_FALSE(Visible("ChatBox"));
             Wait(8);
             EXPECT_FALSE(ReplyOffered(0));
         }},
        {"walking out",
         [&] {
             WalkTo({6, kFloorLevel, -3});
             Wait(8);
             EXPECT_FALSE(Visible("ChatBox"));
         }},
        {"pausing",
         [&] {
             Tap("pauseButton");
             Wait(8);
             Tap("Resume");
             WaitFor([] { return !ui().PausePanel->activeSelf(); });
         }},
        {"a level-up report",
         [&] {
             ui().StartCoroutine(ui().ShowLevelUpScreen());
             WaitFor([] { return ui().levelUpPanel->activeSelf(); });
             Wait(8);
         }},
        {"the day ending", [&] { gym().DayEnded(); }}};
    for (const auto& [name, interrupt] : interruptions) {
        SCOPED_TRACE(name);
        const Ref<Patient> patient = Admit("Phycaitrist.Head.Greta");
        Approach(*patient);
        // The first round interrupts a line being spoken, the second an open choice of replies.
        // Approach then takes the conversation up again.
        for (const bool choosing : {false, true}) {
            Until([&] { return choosing ? ReplyOffered(0) : patient->dialogueManager->isSpeaking; });
            interrupt();
            Approach(*patient);
        }
        Tap("Reply2");
        // The third interruption falls right after a reply has been chosen. Treat must still be
        // able to bring the patient to a cure.
        interrupt();
        Treat(patient);
        EXPECT_TRUE(patient->cured);
        Until([&] { return !patient; });
        EXPECT_FALSE(Visible("ChatBox"));
    }
}

TEST_F(Conversation, TheCouchLengthensTheReachAndItsPatientIsZoomedInOn) {
    const Ref<Patient> patient = Admit("Phycaitrist.Head.Ada");
    const Vec3 head = patient->targetBodyPart->transform().position();
    // About 2.97 from the head on the floor plan (2.8 along x, 1 along z), which is beyond the
    // usual ray distance of 2. The conversation can start here only if the couch lengthens the
    // reach.
    WalkTo({head.x - 2.8f, kFloorLevel, head.z + 1});
    LookAt(head);
    Wait(2);
    EXPECT_TRUE(patient->dialogueManager->isStart);
    EXPECT_NEAR(ui().FpsCam->fieldOfView, 46, 0.1f);

    WalkTo({6, kFloorLevel, -3});
    Wait(2);
    // Walking off must undo both effects: the reach returns to 2 and the field of view goes from
    // 46 back to 60.
    EXPECT_EQ(ray().rayDistance, 2);
    EXPECT_NEAR(ui().FpsCam->fieldOfView, 60, 0.1f);
}

/// The fewest patient lines on any way through; every line on the way must have its recordings.
int CheckedDepth(const DialogueNodePtr& node) {
    // An option without a next node ends the conversation and adds no patient line.
    if (!node) return 0;
    EXPECT_TRUE(exists(node->patientAudio.male) && exists(node->patientAudio.female)) << node->patientLine;
    // A set is sorted, so its first element is the shortest way on: depths of 2 and 4 below a node
    // give 1 + 2 = 3. Every option is still visited, which checks the recordings on the longer
    // ways too.
    std::set<int> depths;
    for (const DoctorOption& option : node->options) {
        EXPECT_TRUE(exists(option.choiceAudio)) << option.Text;
        depths.insert(CheckedDepth(option.nextNode));
    }
    return 1 + (depths.empty() ? 0 : *depths.begin());
}

TEST_F(Conversation, EachPassOfTheDeckDealsEveryVoicedConversationOnce) {
    std::vector<DialogueNodePtr> passes[2];
    for (auto& pass : passes) {
        while (pass.size() < panel().dialoguesData.size()) pass.push_back(panel().GetRandomDialogueNode());
        // As many draws as there are conversations must give each of them once, in whatever order.
        // The second pass shows that this also holds after the deck has run out.
        EXPECT_THAT(pass, testing::UnorderedElementsAreArray(panel().dialoguesData));
    }
    // Vectors compare in order, so this asks for a different order in the second pass.
    EXPECT_NE(passes[0], passes[1]);
    for (const DialogueNodePtr& root : passes[0]) EXPECT_GE(CheckedDepth(root), 3) << root->patientLine;
}

TEST(ConversationFile, IsRefusedWithItsNameAndTheNodeAtFault) {
    // In turn: a next node that does not exist, a node that leads back to itself, a conversation
    // without its start, and a file without conversations.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"a": {"start": {"line": "Hi", "options": [{"choice": "Go", "next": "gone"}]}}})", "no node \"gone\""},
        {R"({"a": {"start": {"line": "Hi", "options": [{"choice": "Go", "next": "start"}]}}})", "\"start\" leads to"},
        {R"({"a": {"begin": {"line": "Hi"}}})", "no node \"start\""},
        {"{}", "no conversations"}};
    // The message must name both the file and the fault, so an exception with only one of them
    // does not pass.
    for (const auto& [contents, fault] : cases)
        EXPECT_THAT([&] { ReadConversations(nlohmann::json::parse(contents), "talk.json"); },
                    testing::ThrowsMessage<std::exception>(AllOf(HasSubstr("talk.json"), HasSubstr(fault))));
}

}  // namespace
}  // namespace game
