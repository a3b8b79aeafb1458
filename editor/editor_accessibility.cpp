#include "editor/editor_accessibility.h"

#include <Qsci/qsciscintillabase.h>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <utility>

namespace scintilla {
namespace {

// Whether assistive technology listens, as the platform last announced it.
bool Listening = false;

// Consulted before the component's factory, which was registered earlier.
QAccessibleInterface* PlainWhileNobodyListens(const QString& className, QObject* object) {
  if (Listening || className != QLatin1String("QsciScintillaBase") || !object->isWidgetType()) return nullptr;
  return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::EditableText);
}

// Once assistive technology listens, the plain interfaces made so far are dropped, so that the
// next query makes the component's.
class ActivationObserver final : public QAccessible::ActivationObserver {
 public:
  void accessibilityActiveChanged(bool active) override {
    Listening = active;
    if (!active) return;
    for (QWidget* widget : QApplication::allWidgets()) {
      if (qobject_cast<QsciScintillaBase*>(widget) == nullptr) continue;
      QAccessibleInterface* offered = QAccessible::queryAccessibleInterface(widget);
      if (offered != nullptr && offered->textInterface() == nullptr) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(offered));
      }
    }
  }
};

}  // namespace

void OfferEditorTextWhileAssistiveTechnologyListens() {
  static bool installed = false;
  if (std::exchange(installed, true)) return;
  static ActivationObserver observer;
  Listening = QAccessible::isActive();
  QAccessible::installFactory(&PlainWhileNobodyListens);
  QAccessible::installActivationObserver(&observer);
}

}  // namespace scintilla
