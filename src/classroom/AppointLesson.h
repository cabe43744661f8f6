// A row of the booked-lesson list. A lesson carries a new mark from its booking until its row is tapped.
#pragma once

#include "classroom/OwnLessonCard.h"
#include "widgets/ListRow.h"

#include <unordered_map>

class AppointLesson final : public ListRow {
public:
    // What the rows of one building of the list have decided for each record: whether the lesson was running when
    // its row first showed it, and whether it has been tapped since. The list empties it whenever it builds its rows
    // again, and a row then decides anew.
    class Looks {
    public:
        struct Look {
            bool isRunning = false;
            bool isRead = false;
        };

        [[nodiscard]] Look &of(const Value &record, bool isRunningNow);
        void clear() { _looks.clear(); }

    private:
        // Holding the record keeps its identity from going to another one.
        std::unordered_map<const void *, std::pair<Value, Look>> _looks;
    };

    explicit AppointLesson(Ref<Looks> looks);

    void setRead() override;

private:
    void showList() override;
    void loadPictures() override;
    void tapped() override;

    Ref<Looks> _looks;
    Ref<OwnLessonCard> _card;
    Ref<Node> _newMark;
    Ref<BaseText> _running;
    Ref<BaseText> _price;
};
