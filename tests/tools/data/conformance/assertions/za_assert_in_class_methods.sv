// Immediate and deferred assertions inside class methods and static functions, with action
// blocks calling methods.
class za_acct;
  int balance;
  static int made;
  function new(int start = 0);
    assert (start >= 0) else $error("negative start %0d", start);
    balance = start;
    made++;
  endfunction
  function void spend(int amount);
    assert #0 (amount <= balance) else report(amount);
    balance -= amount;
    assert final (balance >= 0);
  endfunction
  function void report(int amount);
    $display("cannot spend %0d of %0d", amount, balance);
  endfunction
  static function bit za_any();
    cover (made > 0);
    return made != 0;
  endfunction
endclass
module za_assert_in_class_methods (input logic clk);
  za_acct acct;
  initial begin
    acct = new(10);
    acct.spend(3);
    assert (za_acct::za_any());
  end
endmodule
