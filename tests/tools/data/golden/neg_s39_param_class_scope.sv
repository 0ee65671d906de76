// Outside a parameterised class its members are reached through a specialisation (P#(..)::
// or P#()::). A parameter reached through the bare class name is refused; another static
// member gives a warning. The class itself, its out-of-block methods and its subclasses use
// the bare name.
class s39_param_pool #(int N = 2);
  static int count;
  localparam int LAST = N - 1;
  typedef logic [N-1:0] word_t;
  static function int size(); return s39_param_pool::LAST + s39_param_pool::count; endfunction
  extern static function int last();
endclass
function int s39_param_pool::last(); return s39_param_pool::LAST; endfunction
class s39_param_user extends s39_param_pool #(4);
  function int peek(); return s39_param_pool::count; endfunction
endclass
module s39_param_class_scope_clean;
  int y;
  s39_param_pool#(8)::word_t w;
  initial begin
    y = s39_param_pool#()::count;
    y = s39_param_pool#(3)::LAST;
    y = s39_param_pool#(.N(5))::size();
  end
endmodule
module neg_s39_param_class_scope;
  int y;
  initial begin
    y = s39_param_pool::LAST;
    y = s39_param_pool::N;
    y = s39_param_pool::count;
    y = s39_param_pool::size();
  end
endmodule
