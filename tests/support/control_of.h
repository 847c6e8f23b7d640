#pragma once
// A control of a window that keeps its controls private, found by its object
// name, as a test that clicks and reads the window reaches it.

#include <QLatin1String>
#include <QWidget>

#include <gtest/gtest.h>

namespace brenkolt::test {

template <class T>
T* controlOf(const QWidget& window, const char* name)
{
    T* control = window.findChild<T*>(QLatin1String(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
}

} // namespace brenkolt::test
