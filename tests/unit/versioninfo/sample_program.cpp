// A program that does nothing: the build gives copies of it different version records.
int main()
{
    return 0;
}
