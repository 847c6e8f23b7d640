// The pump's own implementation may run Qt's events.

void runPending()
{
    QCoreApplication::processEvents();
}
