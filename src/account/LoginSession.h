// The beginning and the end of a student's session.
#pragma once

class LoginReply;
struct SignInRecord;

namespace LoginSession {

// Takes up an accepted login: stores the record, fills the session state and opens the coin account, which fetches
// the balance.
void begin(const LoginReply &reply, const SignInRecord &record);

// Makes the student a guest, also at the next start, and forgets their data. No screen changes.
void end();
// Ends the session and swaps to the login screen, from which both a new login and a cancel lead to the me tab.
void logOut();

} // namespace LoginSession
