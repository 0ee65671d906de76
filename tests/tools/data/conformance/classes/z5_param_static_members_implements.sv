// Parameterised classes with type parameters and static members read through specialisations
// (C#(int)::x), a forward class typedef, a class implementing two interface classes, and a class
// extending a specialisation.
class z5Stack #(type T = int, int N = 4);
  static int count = 0;
  T items[$];
  function void push(T x); items.push_back(x); count++; endfunction
  function T pop(); return items.pop_back(); endfunction
endclass
typedef class z5Later;
class z5User; z5Later l; endclass
class z5Later; int v; endclass
interface class z5Putter; pure virtual function void put(int x); endclass
interface class z5Getter; pure virtual function int get(); endclass
class z5Both implements z5Putter, z5Getter;
  int q[$];
  virtual function void put(int x); q.push_back(x); endfunction
  virtual function int get(); return q.pop_front(); endfunction
endclass
class z5IntStack extends z5Stack #(int, 8); function new(); super.new(); endfunction endclass
module z5_cls_static_members;
  initial begin
    z5Stack#(int)::count = 3;
    $display(z5Stack#(int)::count, z5Stack#(byte, 2)::count);
  end
endmodule
