// Static methods refer to no object's members: not to non-static properties or tasks,
// except inside the constraints of a randomize ... with.
class neg_c35_counter;
  int count;
  static int total;
  task bump(); count++; endtask
  static function int get_total(); return total; endfunction
  static function int bad_read(); return count; endfunction
  static task bad_task(); bump(); total++; endtask
  static function void in_constraint(neg_c35_counter other);
    int ok;
    ok = other.randomize() with { count > total; };
  endfunction
endclass

module neg_c35_static_methods;
  initial $display(neg_c35_counter::get_total());
endmodule
