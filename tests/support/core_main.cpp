#include <QCoreApplication>
#include <gtest/gtest.h>

// Tests of the Qt Core models run with one core application object for the whole program.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
