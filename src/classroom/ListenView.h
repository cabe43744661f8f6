// The live classroom, in landscape: the lectured page with the teacher's strokes, the chat, votes, the rights to chat
// and to speak, and the rating at the lesson's end. Its parameter is the lesson information.
#pragma once

#include "core/shell/View.h"
#include "exams/ClassRecord.h"

class ClassChat;
class ClassCountdown;
class ClassTopBar;
class LecturePane;
class LessonInfo;
class MicIcon;

class ListenView final : public View {
public:
    static constexpr auto ModName = "ListenView";

    explicit ListenView(Value param);

    void init() override;

private:
    void buildParts();
    void followClass();
    [[nodiscard]] QString lessonId() const { return _record.lessonId().toText(); }

    void onAction(const Value &frame);
    void onLessonInfo(const Value &frame);
    void onPageSwitch(int page);
    void showPage(const LessonInfo &info);
    void askVote();

    void onRights(const Value &frame);
    void onMicPowerChange();
    void setSpeaking(bool isSpeaking);
    [[nodiscard]] bool isSpeaking() const;

    void onTimeLeft(int seconds);
    void goBack();
    void onScreenOpening();

    ClassRecord _record;
    int _page = 0;
    bool _isTurningPage = false; // the new page's information has been asked for
    Ref<LecturePane> _lecture;
    Ref<ClassTopBar> _topBar;
    Ref<ClassChat> _chat;
    Ref<MicIcon> _micIcon;
    Ref<ClassCountdown> _countdown;
};
