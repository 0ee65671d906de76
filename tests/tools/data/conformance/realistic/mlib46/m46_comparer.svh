// Comparer and converter policies the scoreboards are parameterised by: all static, so a
// scoreboard calls CMP::compare without holding a policy object.

// Compares with the equality operator: for integral types, structs and strings.
class m46_cmp_builtin #(type T = int);
  static function bit compare(T a, T b, output string why);
    why = (a == b) ? "" : $sformatf("%p != %p", a, b);
    return a == b;
  endfunction

  static function string to_string(T t);
    return $sformatf("%p", t);
  endfunction
endclass

// Compares through the object's own compare method.
class m46_cmp_object #(type T = m46_object);
  static function bit compare(T a, T b, output string why);
    if (a == null || b == null) begin
      why = "null transaction";
      return a == b;
    end
    return a.compare(b, why);
  endfunction

  static function string to_string(T t);
    return t == null ? "<null>" : t.convert2string();
  endfunction
endclass

// Compares integral values under a mask: bits outside MASK are ignored.
class m46_cmp_masked #(type T = bit [31:0], T MASK = '1);
  static function bit compare(T a, T b, output string why);
    T diff = (a ^ b) & MASK;
    why = diff == 0 ? "" : $sformatf("bits %h differ", diff);
    return diff == 0;
  endfunction

  static function string to_string(T t);
    return $sformatf("'h%0h", t);
  endfunction
endclass
