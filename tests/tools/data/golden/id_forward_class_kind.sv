// A forward class typedef completed by a class is clean; one completed by an interface
// class is refused.
typedef class D;
class D; endclass
typedef class C;
interface class C; endclass
