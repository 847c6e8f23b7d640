#pragma once
// Every window makes its controls with their object names: the colour sets,
// the layout checks and the tests find the controls by them. Sits on the
// lowest window floor so that every window may use it.

#include <QString>
#include <QWidget>

namespace brenkolt::widgets {

template <class T>
T* make(QWidget* parent, const char* name, const QString& text = {})
{
    auto* widget = new T(parent);
    widget->setObjectName(QLatin1String(name));
    if (!text.isEmpty()) {
        if constexpr (requires { widget->setTitle(text); })
            widget->setTitle(text);
        else if constexpr (requires { widget->setText(text); })
            widget->setText(text);
    }
    return widget;
}

template <class T>
T* make(QWidget* parent, const char* name, int left, int top, int width, int height, const QString& text = {})
{
    T* widget = make<T>(parent, name, text);
    widget->setGeometry(left, top, width, height);
    return widget;
}

} // namespace brenkolt::widgets
