/*
 * Keeps the one process-wide AppState in a function-local static pointer. App hands it out and
 * throws std::logic_error until InstallApp has put one there, HasApp asks without throwing, and
 * InstallApp swaps a new state in.
 */
#include "shell/app_state.h"

#include <stdexcept>

namespace {
std::unique_ptr<AppState>& current() {
    static std::unique_ptr<AppState> state;
    return state;
}
} // namespace

void AppState::CloseConnections() {
    MainConnection.close();
    ParameterConnection.close();
    SupplierConnection.close();
}

AppState& App() {
    auto& state = current();
    if (!state)
        throw std::logic_error("the program state is used before start-up created it");
    return *state;
}

bool HasApp() {
    return current() != nullptr;
}

std::unique_ptr<AppState> InstallApp(std::unique_ptr<AppState> state) {
    // After the swap, state holds the former one (null on the first install), so a test can
    // install it again afterwards.
    std::swap(current(), state);
    return state;
}

std::array<QString, 12> DefaultLanguageNames() {
    return {QStringLiteral("Latin Greek"), QStringLiteral("Greek"),    QStringLiteral("English"),
            QStringLiteral("France"),      QStringLiteral("German"),   QStringLiteral("Italic"),
            QStringLiteral("Serbian"),     QStringLiteral("Turkish"),  QStringLiteral("Spanish"),
            QStringLiteral("Bulgarian"),   QStringLiteral("(other1)"), QStringLiteral("(other2)")};
}
