// Loop pages against the simulator: what the operator enters on the loop
// shown that its register cannot hold stops the write before anything but the
// model check goes out.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <vector>

#include "platform/headless.h"
#include "tests/support/pagesimfixture.h"

struct LoopRefusal {
    const char* name;
    int ctrl;
    const char* text;     // typed into ctrl
    const char* message;  // the one message box of "写入"
};

class LoopPageTest : public PageSimTest {
protected:
    // Each case on its own: typed, "写入", its message alone and only the model check sent;
    // `restore` puts the page back as the instrument holds it.
    void ExpectRefused(CWnd& page, std::initializer_list<LoopRefusal> cases, const std::function<void()>& restore) {
        for (const LoopRefusal& r : cases) {
            SCOPED_TRACE(r.name);
            ASSERT_TRUE(headless::Type(page, r.ctrl, r.text));
            ClearRequests();
            headless::ClearMessageBoxes();
            ASSERT_TRUE(headless::Click(page, 1022));
            ASSERT_EQ(headless::MessageBoxes().size(), 1u);
            EXPECT_EQ(headless::MessageBoxes()[0].text, r.message);
            EXPECT_EQ(Pdus(), (std::vector<std::vector<uint8_t>>{ModelCheckPdu(0)}));
            restore();
        }
    }
};
