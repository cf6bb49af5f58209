// A copy of the advice window built outside the reference panel library.
#include "TipcardForm.h"

#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(TipcardCopy, BuildsAndClosesOnItsOwn)
{
    mixview::TipcardForm form;
    QTimer::singleShot(0, &form,
                       [&] { form.findChild<QPushButton *>(QStringLiteral("CloseButton"))->click(); });
    form.ShowTipcard(12);
    EXPECT_EQ(form.Layout().controlTop, 685);
    EXPECT_GE(form.Layout().windowWidth, 4000);
}

} // namespace
