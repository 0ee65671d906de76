// Arguments bound by name to methods of handles, static methods and interface functions, with
// defaults taken for arguments named with empty parentheses.
interface r44_nb_if;
  function automatic int pick(int a = 1, int b = 2, int c = 3);
    return a * 100 + b * 10 + c;
  endfunction
endinterface
class r44_nb_c;
  static function string fmt(string pre = "<", string body = "", string post = ">");
    return {pre, body, post};
  endfunction
  function int mix(int x, int y = 5, int z = 7);
    return x + y * z;
  endfunction
endclass
module r44_nb_top;
  r44_nb_if i ();
  r44_nb_c c = new();
  int v;
  string s;
  initial begin
    v = i.pick(.c(9), .a());
    v += c.mix(.z(1), .x(v), .y());
    s = r44_nb_c::fmt(.body("x"), .post());
  end
endmodule
