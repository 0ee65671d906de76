// hdlx2: -m sv2017 --var-usage
// A method that meets a requirement (a method of an implemented interface class, a pure
// method of a base class) keeps its kind, return type, formal count and formal types, and
// warns about a formal named otherwise; a handle of a derived class may be returned, a type
// parameter or a typedef stands for its type. A base class method meeting the requirement
// of a derived class is the one reported.
interface class put_if #(type T = logic);
  pure virtual function void put(T x);
  pure virtual function T get();
endclass
typedef int count_t;
class node; endclass
class leaf_node extends node; endclass
interface class make_if;
  pure virtual function node make();
  pure virtual function void take(count_t n, string);
  pure virtual task wait_for(input int cycles, output bit ok);
endclass
class s49_impl #(type E = int) implements put_if #(E), make_if;
  virtual function void put(E x); endfunction
  virtual function E get(); return 0; endfunction
  virtual function leaf_node make(); return null; endfunction
  virtual function void take(int n, string s); endfunction
  virtual task wait_for(input int cycles, output bit ok); ok = 1; endtask
endclass
class s49_bytes implements put_if #(byte);
  virtual function void put(byte x); endfunction
  virtual function byte get(); return 0; endfunction
endclass
interface class check_if;
  pure virtual function int f(int a);
  pure virtual task t(int a);
  pure virtual function void g(int a, int b);
  pure virtual function void h(int a);
  pure virtual function string r();
endclass
class s49_wrong implements check_if;
  virtual function int f(); return 0; endfunction
  virtual function void t(int a); endfunction
  virtual function void g(int a, string b); endfunction
  virtual function void h(int other); endfunction
  virtual function int r(); return 0; endfunction
endclass
class s49_base;
  virtual function int f(int a, int b); return a; endfunction
  virtual task t(int a); endtask
  virtual function void g(int a, int b); endfunction
  virtual function void h(int a); endfunction
  virtual function string r(); return ""; endfunction
endclass
class s49_through_base extends s49_base implements check_if;
endclass
virtual class s49_shape;
  pure virtual function int area(int scale);
endclass
class s49_square extends s49_shape;
  virtual function int area(real scale); return 1; endfunction
endclass
module m;
endmodule
