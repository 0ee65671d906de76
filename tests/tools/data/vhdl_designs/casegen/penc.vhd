library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity prio_enc is
  generic (N : positive := 8; IMPL : string := "loop");
  port (req : in std_logic_vector(N - 1 downto 0); idx : out unsigned(3 downto 0); any : out std_logic);
end entity;

architecture rtl of prio_enc is
  function first_set(v : std_logic_vector) return natural is
  begin
    for i in v'low to v'high loop
      if v(i) = '1' then
        return i;
      end if;
    end loop;
    return 0;
  end function;
begin
  any <= or req;
  g : case IMPL generate
    when "loop" =>
      idx <= to_unsigned(first_set(req), 4);
    when "tree" =>
      process (all)
      begin
        idx <= (others => '0');
        for i in req'high downto req'low loop
          if req(i) then
            idx <= to_unsigned(i, idx'length);
          end if;
        end loop;
      end process;
    when others =>
      idx <= (others => '0');
  end generate;
end architecture;
