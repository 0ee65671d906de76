library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity mult is
    generic (W : positive := 8);
    port (a, b : in std_logic_vector(W - 1 downto 0);
          p    : out std_logic_vector(2 * W - 1 downto 0));
end entity;

architecture direct of mult is
begin
    p <= std_logic_vector(unsigned(a) * unsigned(b));
end architecture;

architecture shift_add of mult is
begin
    process (a, b)
        variable acc : unsigned(2 * W - 1 downto 0);
    begin
        acc := (others => '0');
        for i in 0 to W - 1 loop
            if b(i) = '1' then
                acc := acc + shift_left(resize(unsigned(a), 2 * W), i);
            end if;
        end loop;
        p <= std_logic_vector(acc);
    end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity sq_unit is
    generic (W : positive := 8);
    port (x : in std_logic_vector(W - 1 downto 0);
          y : out std_logic_vector(2 * W - 1 downto 0));
end entity;

architecture struct of sq_unit is
    component mult
        generic (W : positive := 8);
        port (a, b : in std_logic_vector(W - 1 downto 0);
              p    : out std_logic_vector(2 * W - 1 downto 0));
    end component;
begin
    m0 : mult generic map (W => W) port map (a => x, b => x, p => y);
end architecture;
