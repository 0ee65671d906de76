// Interface classes that reach one class along several extends paths (a diamond, a typedef of
// one, two specialisations of one parameterised class, a forward typedef completed later) and
// a class implementing both ends: no path leads back to the class that starts it.
typedef interface class icd_late;
interface class icd_root;
  pure virtual function int id();
endclass
interface class icd_left extends icd_root;
endclass
interface class icd_both extends icd_root, icd_left;
endclass
typedef icd_left icd_left_t;
interface class icd_top extends icd_left_t, icd_both, icd_late;
endclass
interface class icd_late extends icd_root;
endclass
interface class icd_param #(type T = int);
  typedef T item_t;
endclass
interface class icd_two extends icd_param #(int), icd_param #(bit);
endclass
class icd_impl implements icd_top, icd_root;
  virtual function int id();
    return 1;
  endfunction
endclass
module icd_m;
  icd_impl obj;
  icd_root r;
  icd_top t;
  initial begin
    obj = new;
    t = obj;
    r = t;
    $display(r.id());
  end
endmodule
