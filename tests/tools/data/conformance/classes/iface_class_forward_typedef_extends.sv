// Interface classes extending and implemented through forward typedefs before their bodies
// are written: an interface class extending one declared later, a class implementing the
// extended one, and a class implementing an interface class known only by its typedef.
typedef interface class r44_ft_base;
typedef interface class r44_ft_late;
interface class r44_ft_mid extends r44_ft_base;
  pure virtual function int depth();
endclass
interface class r44_ft_base;
  pure virtual function void reset();
endclass
class r44_ft_impl implements r44_ft_mid;
  int d;
  virtual function int depth();
    return d;
  endfunction
  virtual function void reset();
    d = 0;
  endfunction
endclass
class r44_ft_user implements r44_ft_late;
  virtual function string tag();
    return "user";
  endfunction
endclass
interface class r44_ft_late;
  pure virtual function string tag();
endclass
module r44_ft_top;
  r44_ft_impl i = new();
  r44_ft_base b;
  r44_ft_late l;
  initial begin
    r44_ft_user u = new();
    b = i;
    b.reset();
    l = u;
    if (l.tag() == "user" && i.depth() == 0) $display("ok");
  end
endmodule
