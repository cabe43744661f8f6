/*
 * Runs the tests inside the sandbox, registering the late ones just beforehand.
 */
#include "support/LateTests.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

int main(int argc, char **argv) {
    testing::InitGoogleMock(&argc, argv);
    return runInSandbox(argc, argv, [] {
        registerLateTests();
        return RUN_ALL_TESTS();
    });
}
