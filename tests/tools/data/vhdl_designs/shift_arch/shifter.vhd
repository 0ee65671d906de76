library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity shifter is
  generic (W : positive := 16);
  port (a : in std_logic_vector(W - 1 downto 0); amt : in std_logic_vector(3 downto 0);
        mode : in std_logic_vector(1 downto 0); y : out std_logic_vector(W - 1 downto 0); hit : out std_logic);
end entity;

architecture funcs of shifter is
  signal n : natural range 0 to 15;
begin
  n <= to_integer(unsigned(to_01(amt)));
  with mode select y <=
    std_logic_vector(shift_left(unsigned(a), n)) when "00",
    std_logic_vector(shift_right(unsigned(a), n)) when "01",
    std_logic_vector(shift_right(signed(a), n)) when "10",
    std_logic_vector(rotate_left(unsigned(a), n)) when others;
  hit <= '1' when std_match(a(3 downto 0), "1--0") else '0';
end architecture;

architecture ops of shifter is
begin
  process (all)
    variable u : unsigned(W - 1 downto 0);
  begin
    u := unsigned(a);
    case mode is
      when "00" => u := u sll to_integer(unsigned(amt));
      when "01" => u := u srl to_integer(unsigned(amt));
      when "10" => u := unsigned(signed(a) sra to_integer(unsigned(amt)));
      when others => u := u rol to_integer(unsigned(amt));
    end case;
    y <= std_logic_vector(u);
    hit <= a(3) and not a(0);
  end process;
end architecture;
