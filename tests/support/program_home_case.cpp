/*
 * Runs the resource initialiser before making the home, and destroys the home after the last test.
 */
#include "support/program_home_case.h"

#include "resources/resources_init.h"

namespace testsupport {

void ProgramHomeCase::initTestCase()
{
    quillon_resources_init();
    m_home = std::make_unique<ProgramHome>();
}

void ProgramHomeCase::cleanupTestCase()
{
    m_home.reset();
}

}  // namespace testsupport
