#pragma once
// A test case that runs with the program's resources loaded and a private
// program home (ProgramHome, with settings) kept for the whole case.
#include "support/test_env.h"

#include <QObject>

#include <memory>

namespace testsupport {

class ProgramHomeCase : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

private:
    std::unique_ptr<ProgramHome> m_home;
};

}  // namespace testsupport
