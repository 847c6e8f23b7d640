// A window that runs Qt's events itself: the pump check must name this line.

void planted()
{
    QCoreApplication::processEvents();
}
