module cl_iface;
  interface class Printable;
    pure virtual function string to_string();
  endclass
  interface class Comparable #(type T = int);
    pure virtual function int compare(T other);
  endclass
  interface class Both extends Printable, Comparable #(int);
  endclass
  class Num implements Printable, Comparable #(int);
    int v;
    virtual function string to_string();
      return $sformatf("%0d", v);
    endfunction
    virtual function int compare(int other);
      return v - other;
    endfunction
  endclass
  class Base; endclass
  class Derived extends Base implements Both;
    virtual function string to_string(); return "d"; endfunction
    virtual function int compare(int other); return 0; endfunction
  endclass
  Num n;
  Printable p;
  string s;
  initial begin
    n = new;
    p = n;
    s = p.to_string();
  end
endmodule
