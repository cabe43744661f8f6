/*
 * Keeps a small JSON file per account that lists seats to give back, and works through it on
 * request. Settling reads the notes into a list, then handles one seat at a time, where the answer
 * for one starts the next.
 */
#include "lessons/SeatReturns.h"

#include "core/base/AccountData.h"
#include "core/base/ClientDataManager.h"
#include "lessons/SeatBooking.h"
#include "platform/data/Json.h"

namespace {

// A record of the seat's lesson id to the dropped booking's, or 0.
QString notesFile() {
    return QString("seatReturns_%1.txt").arg(AccountData::accountID());
}

Value readNotes() {
    const auto text = ClientDataManager::getData(notesFile());
    const auto notes = text ? Json::parse(*text) : std::nullopt;
    // A missing file, unreadable JSON and JSON that is not a record all count as no notes.
    return notes && notes->isRecord() ? *notes : Value::record();
}

void writeNotes(const Value &notes) {
    ClientDataManager::saveData(notesFile(), Json::text(notes));
}

struct Return {
    int lessonId;
    int droppedId;
};

void undo(QList<Return> returns, const Callback<> &onDone) {
    if (returns.isEmpty())
        return onDone();
    auto *const owner = onDone.owner();
    const auto seat = returns.takeFirst();
    // Holds its own copy of the remaining seats, so it can run after this call has returned.
    const auto next = [returns, onDone] { undo(returns, onDone); };
    const auto onAnswer = [owner, seat, next](bool) {
        if (seat.droppedId == 0) {
            SeatReturns::forget(seat.lessonId);
            return next();
        }
        // The note stays until the dropped booking has been asked for again. With 15 noted against
        // 9, seat 15 is cancelled, 9 is requested, and the answer to that removes 15.
        SeatBooking::requestRebooking(seat.droppedId, {owner, [seat, next] {
                                                           SeatReturns::forget(seat.lessonId);
                                                           next();
                                                       }});
    };
    // The last callback goes on to the next seat without forgetting this one.
    SeatBooking::requestCancel(seat.lessonId, {owner, onAnswer}, {owner, next});
}

} // namespace

void SeatReturns::note(int lessonId, int droppedId) {
    const auto notes = readNotes();
    // A second note for the same lesson replaces its dropped id.
    notes.set(QString::number(lessonId), droppedId);
    writeNotes(notes);
}

void SeatReturns::forget(int lessonId) {
    const auto notes = readNotes();
    if (!notes.has(QString::number(lessonId)))
        return;
    notes.remove(QString::number(lessonId));
    writeNotes(notes);
}

void SeatReturns::settle(const Callback<> &onDone) {
    QList<Return> returns;
    const auto notes = readNotes();
    // All seats are collected before the first is undone, because forget rewrites the file along
    // the way.
    for (const auto &key : notes.keys())
        returns.append({key.toInt(), notes[key].toInt()});
    undo(returns, onDone);
}
