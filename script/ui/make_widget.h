#pragma once
// The script windows make every control with its object name: the colour
// sets, the layout checks and the tests find the controls by it.

#include <QString>
#include <QWidget>

namespace brenkolt::script::ui {

template <class T>
T* make(QWidget* parent, const char* name, const QString& text = {})
{
    auto* widget = new T(parent);
    widget->setObjectName(QLatin1String(name));
    if constexpr (requires { widget->setText(text); }) {
        if (!text.isEmpty())
            widget->setText(text);
    }
    return widget;
}

} // namespace brenkolt::script::ui
