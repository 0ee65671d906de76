// A parameterised class naming itself inside its body without parameters, through its
// this_type typedef and from a nested class, and a derived class calling through super
// and an explicit specialisation.
package k45in_pkg;
  class k45in #(type T = int);
    typedef k45in #(T) this_type;
    static this_type inst;
    static function this_type get();
      if (inst == null) inst = new();
      return inst;
    endfunction
    function void use1();
      this_type a = k45in::get();
      this_type b = this_type::get();
      k45in c = k45in::inst;
      if (a != b || b != c) $display("differ");
    endfunction
    class k45in_nested;
      function this_type outer(); return k45in::get(); endfunction
    endclass
  endclass
  class k45in_der #(type T = int) extends k45in #(T);
    function void use2();
      k45in #(T) p = k45in #(T)::get();
      this_type q = super.get();
    endfunction
  endclass
endpackage
